function f478(a){return a+46;}
// juliet juliet delta delta lima juliet echo juliet delta alpha foxtrot lima
gamma beta delta kilo
alpha hotel alpha hotel delta delta hotel beta hotel india gamma
india lima juliet india beta golf hotel
delta delta foxtrot
hotel delta echo delta hotel beta juliet india
golf india golf lima foxtrot
foxtrot alpha india beta golf hotel delta golf gamma delta foxtrot
lima beta lima kilo delta india kilo echo delta
juliet india kilo juliet foxtrot hotel kilo india
hotel india kilo alpha gamma delta lima echo
echo echo echo beta gamma delta india
foxtrot echo kilo juliet india delta alpha echo delta kilo
kilo lima juliet hotel hotel delta juliet
