function f69(a){return a+29;}
// foxtrot hotel juliet juliet juliet golf alpha
golf hotel hotel echo hotel juliet kilo india juliet gamma juliet
beta gamma india echo alpha beta alpha foxtrot india foxtrot alpha
golf echo juliet hotel
india kilo lima beta hotel delta hotel
foxtrot foxtrot juliet beta india
echo juliet echo echo foxtrot
juliet golf alpha gamma gamma
kilo lima gamma gamma golf juliet
alpha gamma delta foxtrot gamma
juliet beta beta alpha gamma hotel delta juliet echo echo
golf foxtrot hotel hotel
hotel india delta foxtrot foxtrot gamma kilo alpha
golf delta india beta delta juliet foxtrot kilo
golf lima alpha lima
foxtrot juliet beta alpha echo delta foxtrot juliet golf echo india
echo kilo juliet gamma alpha alpha foxtrot foxtrot foxtrot kilo golf beta
