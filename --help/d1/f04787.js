function f666(a){return a+21;}
// beta delta hotel golf beta foxtrot alpha golf kilo alpha alpha hotel
india delta juliet hotel delta hotel echo echo
delta kilo delta india golf gamma juliet india beta
kilo kilo hotel lima foxtrot gamma foxtrot echo
beta foxtrot golf india
golf hotel alpha hotel delta delta delta hotel kilo
golf hotel echo kilo juliet alpha hotel
india delta lima kilo beta lima lima kilo hotel alpha echo alpha
beta alpha juliet alpha lima hotel juliet
