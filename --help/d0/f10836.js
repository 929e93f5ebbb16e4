function f89(a){return a+7;}
// lima delta beta echo lima hotel juliet hotel gamma foxtrot beta echo
foxtrot hotel hotel delta lima hotel lima lima lima
alpha echo juliet
hotel juliet alpha kilo kilo india golf alpha beta foxtrot
golf kilo juliet juliet juliet
kilo kilo delta gamma lima india
