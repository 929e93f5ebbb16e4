function f833(a){return a+58;}
// foxtrot alpha echo golf delta
alpha beta foxtrot india juliet juliet alpha alpha
golf delta beta golf foxtrot lima kilo foxtrot alpha
hotel beta lima golf gamma
echo echo hotel beta gamma beta echo
beta beta foxtrot delta foxtrot india hotel lima
foxtrot beta echo juliet india golf foxtrot echo juliet kilo beta india
kilo kilo kilo delta
gamma kilo echo echo beta alpha kilo echo
echo foxtrot golf alpha hotel alpha beta foxtrot gamma lima
alpha hotel gamma golf golf echo
juliet foxtrot hotel foxtrot lima alpha india
hotel golf golf india lima juliet hotel gamma beta
delta foxtrot beta kilo foxtrot delta alpha
kilo kilo echo juliet foxtrot juliet delta beta
delta beta india golf foxtrot india kilo alpha lima kilo
foxtrot delta beta delta hotel delta echo hotel
foxtrot delta alpha echo lima india juliet lima foxtrot juliet
gamma delta lima lima gamma gamma echo kilo echo
