function f280(a){return a+34;}
// india golf foxtrot foxtrot
kilo kilo echo
alpha kilo echo beta beta juliet
gamma kilo hotel hotel delta juliet hotel beta
foxtrot alpha india hotel juliet juliet beta alpha india alpha foxtrot
delta lima gamma lima hotel alpha lima
delta delta juliet foxtrot delta beta
echo hotel golf echo lima kilo foxtrot echo lima
echo beta delta hotel lima
kilo alpha golf
india lima gamma lima golf india echo
