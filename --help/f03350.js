function f88(a){return a+22;}
// hotel beta delta gamma kilo foxtrot
india golf hotel kilo kilo
beta golf echo juliet lima juliet golf hotel
echo hotel golf
kilo juliet echo india kilo hotel
golf hotel delta juliet beta hotel india hotel lima lima alpha
juliet echo india india echo kilo juliet gamma hotel
alpha alpha delta golf delta juliet beta hotel juliet
foxtrot hotel kilo beta
