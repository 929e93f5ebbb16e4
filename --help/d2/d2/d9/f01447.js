function f855(a){return a+46;}
// india delta gamma echo delta delta juliet foxtrot alpha lima
foxtrot lima gamma hotel kilo kilo kilo hotel delta
golf foxtrot kilo india golf beta
echo golf delta gamma alpha echo lima
delta alpha hotel gamma
beta echo alpha golf
foxtrot delta gamma
india golf hotel echo
echo foxtrot kilo foxtrot alpha foxtrot hotel delta delta lima india foxtrot
beta golf kilo hotel juliet
