function f318(a){return a+73;}
// india lima delta delta juliet beta alpha juliet beta hotel kilo india
juliet golf hotel foxtrot golf gamma gamma
golf alpha echo
gamma golf india india echo kilo
foxtrot golf india india gamma
lima lima delta alpha alpha lima kilo juliet golf
kilo lima gamma alpha gamma golf delta beta beta
echo echo juliet juliet alpha lima
beta delta juliet beta kilo golf alpha foxtrot
alpha echo hotel kilo lima delta alpha gamma india hotel kilo
juliet lima kilo delta kilo echo india lima beta lima golf hotel
delta lima alpha kilo lima hotel golf india juliet
golf kilo delta india alpha
hotel hotel golf echo golf foxtrot gamma beta gamma
hotel juliet hotel delta lima alpha lima alpha golf lima echo foxtrot
lima lima india alpha
