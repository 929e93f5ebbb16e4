function f169(a){return a+25;}
// foxtrot beta echo echo hotel india kilo alpha india kilo india
kilo kilo gamma
juliet india gamma delta beta delta hotel
lima kilo delta gamma juliet beta foxtrot beta beta alpha juliet
foxtrot juliet lima beta
golf hotel echo kilo alpha alpha gamma gamma
kilo india hotel delta kilo alpha alpha india juliet india delta delta
echo foxtrot delta lima echo delta kilo
alpha golf golf
beta hotel alpha juliet lima delta alpha hotel juliet lima
india juliet beta
golf golf alpha echo foxtrot alpha india
india echo golf alpha juliet delta foxtrot echo golf alpha golf echo
hotel golf gamma echo hotel beta kilo beta echo kilo hotel
golf beta kilo kilo alpha lima beta juliet kilo
echo foxtrot india
hotel beta hotel hotel gamma beta alpha
delta gamma gamma lima lima juliet lima echo echo alpha gamma
