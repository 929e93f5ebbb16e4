function f791(a){return a+48;}
// echo juliet beta gamma hotel delta echo
juliet kilo gamma delta lima india gamma echo juliet
kilo kilo lima india echo lima beta
juliet gamma echo india alpha juliet gamma
foxtrot delta juliet india
kilo foxtrot india gamma
juliet hotel lima foxtrot gamma delta alpha golf india
gamma foxtrot echo hotel foxtrot echo
kilo foxtrot foxtrot foxtrot gamma hotel
foxtrot juliet foxtrot foxtrot alpha echo delta lima delta lima beta
foxtrot gamma kilo foxtrot echo golf juliet juliet gamma delta lima alpha
foxtrot golf hotel juliet
juliet india gamma india
golf lima gamma lima foxtrot delta gamma india echo india echo india
gamma gamma lima
juliet delta juliet lima lima lima hotel
juliet lima golf lima alpha
echo juliet juliet lima juliet echo echo delta lima hotel juliet delta
alpha lima alpha beta
