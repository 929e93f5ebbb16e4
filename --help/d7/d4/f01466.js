function f557(a){return a+64;}
// delta alpha juliet
echo echo echo hotel
hotel beta lima
alpha echo hotel delta juliet
golf alpha delta juliet kilo
beta kilo juliet hotel foxtrot
alpha golf delta
hotel juliet foxtrot lima
juliet alpha india kilo foxtrot delta hotel india juliet delta
india gamma gamma kilo kilo alpha echo beta beta
india juliet lima lima kilo beta beta alpha delta
lima foxtrot alpha foxtrot lima hotel india
kilo gamma juliet gamma beta kilo beta lima alpha
hotel echo beta alpha echo beta lima hotel golf
gamma kilo lima hotel golf
