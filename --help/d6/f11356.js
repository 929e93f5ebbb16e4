function f216(a){return a+67;}
// alpha india delta golf juliet gamma alpha lima foxtrot
alpha echo beta juliet
alpha golf lima echo lima kilo delta golf india golf lima
echo alpha foxtrot delta foxtrot golf
hotel golf juliet india india foxtrot kilo kilo delta golf
gamma lima kilo india juliet echo golf alpha
alpha hotel kilo
gamma gamma lima
beta juliet delta beta
delta juliet kilo
hotel delta golf foxtrot kilo alpha foxtrot gamma
golf india foxtrot delta beta alpha hotel alpha
foxtrot juliet gamma foxtrot echo
beta gamma delta india gamma juliet india beta
juliet gamma lima juliet kilo kilo
hotel gamma alpha hotel
hotel hotel kilo hotel
