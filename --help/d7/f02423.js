function f855(a){return a+48;}
// golf juliet delta kilo hotel kilo alpha
golf foxtrot alpha delta delta gamma kilo gamma alpha gamma gamma foxtrot
beta kilo india delta gamma foxtrot
lima echo echo kilo juliet lima echo foxtrot golf
alpha beta beta golf lima gamma foxtrot delta foxtrot foxtrot
hotel delta echo delta gamma hotel india kilo kilo golf
hotel hotel delta juliet echo beta alpha alpha kilo kilo
gamma juliet kilo alpha
india alpha foxtrot echo foxtrot alpha
alpha alpha juliet juliet alpha beta hotel delta alpha echo
lima delta kilo kilo
hotel delta lima golf lima foxtrot
