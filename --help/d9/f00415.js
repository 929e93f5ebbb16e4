function f547(a){return a+6;}
// echo juliet juliet foxtrot gamma hotel delta alpha foxtrot gamma beta
india gamma alpha golf foxtrot alpha foxtrot delta gamma india lima
echo india golf foxtrot delta kilo echo delta alpha foxtrot
