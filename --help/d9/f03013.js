function f939(a){return a+13;}
// kilo delta juliet hotel echo juliet kilo foxtrot
beta juliet india
gamma alpha juliet echo alpha foxtrot kilo foxtrot echo
foxtrot beta kilo kilo echo gamma
hotel juliet alpha echo india foxtrot foxtrot
echo lima kilo india
beta foxtrot juliet kilo hotel alpha delta india echo hotel juliet
kilo foxtrot delta india delta echo
india lima juliet beta kilo echo hotel beta beta alpha echo golf
juliet delta india
alpha gamma gamma
juliet alpha hotel delta india foxtrot lima alpha kilo india golf foxtrot
delta gamma india
echo lima hotel
