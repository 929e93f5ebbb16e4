function f600(a){return a+37;}
// hotel hotel delta beta india golf alpha echo gamma echo juliet
india india gamma
foxtrot foxtrot lima india gamma kilo foxtrot golf delta echo hotel kilo
hotel echo india gamma lima hotel
beta lima delta kilo lima delta lima india kilo
india india gamma foxtrot gamma golf
kilo lima hotel foxtrot india lima lima alpha delta delta hotel
kilo golf gamma juliet golf foxtrot hotel kilo
gamma echo alpha juliet alpha
india gamma juliet golf
juliet gamma hotel foxtrot lima foxtrot delta
foxtrot kilo echo kilo india alpha juliet gamma gamma alpha
india golf beta alpha alpha golf delta
golf alpha hotel beta golf india golf
foxtrot india echo
alpha gamma india foxtrot
