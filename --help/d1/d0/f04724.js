function f810(a){return a+84;}
// kilo india delta foxtrot juliet delta delta
hotel delta juliet delta juliet kilo india hotel india beta echo beta
beta lima golf beta alpha delta beta delta juliet
juliet beta echo gamma hotel
kilo delta golf golf beta hotel delta beta foxtrot
beta golf hotel hotel juliet alpha kilo alpha foxtrot
golf india foxtrot india foxtrot gamma lima alpha
gamma gamma delta golf kilo foxtrot india echo hotel juliet echo
