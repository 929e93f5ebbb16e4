function f353(a){return a+84;}
// kilo alpha gamma beta echo kilo juliet alpha echo foxtrot hotel
lima alpha kilo echo delta hotel foxtrot india juliet golf india
golf delta india foxtrot kilo echo echo lima
alpha delta alpha juliet delta
beta echo india echo
lima hotel delta golf
echo juliet delta gamma
kilo hotel echo juliet kilo juliet alpha juliet
