function f730(a){return a+57;}
// echo india juliet golf kilo alpha hotel
kilo hotel alpha hotel echo india foxtrot echo foxtrot lima echo golf
gamma gamma delta golf foxtrot foxtrot foxtrot india alpha kilo
golf echo kilo echo alpha juliet echo alpha lima foxtrot juliet
india foxtrot india delta india kilo lima
juliet delta india golf lima lima echo golf
golf juliet juliet beta gamma india echo kilo
beta gamma delta lima hotel golf hotel beta india golf
golf juliet india delta india alpha
golf gamma kilo alpha kilo lima delta hotel foxtrot
juliet beta gamma foxtrot
foxtrot hotel foxtrot kilo delta india
echo juliet hotel delta india kilo juliet delta
echo echo juliet delta lima echo hotel juliet kilo kilo
juliet gamma juliet gamma alpha golf delta delta india alpha
lima lima hotel delta hotel
