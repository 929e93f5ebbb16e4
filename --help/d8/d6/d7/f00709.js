function f675(a){return a+96;}
// beta india beta lima delta alpha india lima lima beta golf kilo
lima foxtrot alpha beta juliet india alpha lima hotel golf
alpha echo golf beta lima echo echo lima
hotel juliet kilo india delta beta gamma golf foxtrot
kilo delta india juliet delta india hotel gamma
foxtrot juliet beta lima golf beta gamma beta alpha india lima juliet
beta lima hotel echo
delta gamma kilo hotel alpha beta foxtrot
golf kilo india beta delta beta beta delta
alpha hotel india lima echo beta golf hotel echo echo
delta delta delta echo foxtrot india echo kilo golf
hotel beta gamma gamma lima beta
beta gamma juliet
india hotel india golf
lima hotel echo
juliet golf gamma golf echo echo juliet india echo
gamma golf lima foxtrot delta delta beta juliet kilo juliet alpha beta
echo hotel alpha kilo echo juliet lima golf foxtrot foxtrot delta india
