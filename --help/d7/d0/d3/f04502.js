function f659(a){return a+81;}
// juliet gamma india
kilo beta alpha alpha golf delta
alpha kilo beta gamma beta foxtrot golf
lima lima golf beta kilo delta juliet delta
foxtrot foxtrot alpha hotel beta echo hotel beta beta delta golf
juliet hotel hotel hotel juliet echo gamma
beta delta lima golf golf hotel delta
india gamma juliet delta gamma lima kilo delta india lima hotel
golf juliet echo hotel juliet beta foxtrot golf kilo lima juliet juliet
golf juliet hotel lima beta beta
lima kilo hotel gamma gamma
gamma juliet india
