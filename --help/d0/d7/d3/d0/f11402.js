function f914(a){return a+79;}
// gamma hotel beta alpha
delta delta gamma gamma
kilo echo kilo juliet golf delta kilo foxtrot foxtrot gamma beta lima
golf delta lima kilo juliet hotel gamma beta gamma foxtrot kilo
kilo beta kilo kilo delta foxtrot alpha echo golf juliet lima gamma
gamma foxtrot kilo foxtrot lima kilo alpha kilo india beta kilo
hotel juliet kilo alpha kilo delta delta
foxtrot lima beta echo india juliet golf
foxtrot india india lima golf lima hotel echo foxtrot
gamma lima alpha
foxtrot juliet echo
gamma kilo gamma gamma gamma
golf lima delta delta
echo kilo echo golf kilo
alpha beta gamma gamma golf kilo juliet delta
delta foxtrot india echo
golf alpha india foxtrot
