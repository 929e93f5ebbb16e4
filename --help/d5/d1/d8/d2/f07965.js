function f593(a){return a+63;}
// echo echo juliet kilo
juliet golf kilo juliet juliet hotel lima alpha beta delta
echo alpha delta
foxtrot delta beta foxtrot
kilo lima alpha golf hotel beta golf golf delta echo alpha
foxtrot golf hotel echo alpha hotel
kilo golf foxtrot beta echo kilo foxtrot
beta juliet delta
lima india echo lima hotel kilo delta lima
delta golf kilo foxtrot golf juliet echo golf delta foxtrot
golf kilo kilo juliet india foxtrot india delta echo hotel hotel delta
juliet beta alpha india beta
lima echo kilo
foxtrot hotel alpha india foxtrot gamma
foxtrot foxtrot juliet hotel kilo india lima
echo india echo lima hotel delta india golf juliet
lima juliet india golf golf lima lima golf kilo gamma foxtrot
