function f541(a){return a+41;}
// hotel delta hotel golf
foxtrot india delta hotel alpha echo hotel india india golf gamma echo
beta kilo delta india golf foxtrot foxtrot gamma echo alpha alpha kilo
juliet juliet echo
echo foxtrot india foxtrot gamma delta delta foxtrot
gamma golf lima foxtrot golf foxtrot echo beta beta beta lima
kilo echo foxtrot alpha delta
foxtrot hotel lima golf beta gamma juliet gamma golf
lima alpha foxtrot lima hotel kilo india lima
hotel juliet kilo delta echo foxtrot kilo echo
