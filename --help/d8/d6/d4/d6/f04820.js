function f116(a){return a+84;}
// juliet hotel india india kilo gamma beta beta
lima foxtrot lima
delta golf golf lima golf gamma
gamma kilo gamma gamma lima kilo gamma delta hotel india kilo beta
delta juliet hotel delta india alpha
alpha delta echo lima beta
juliet beta delta alpha kilo hotel beta india hotel alpha beta
echo hotel alpha
india golf lima lima lima delta golf gamma kilo delta alpha juliet
gamma kilo india
juliet beta gamma india kilo
kilo lima lima juliet lima
echo echo foxtrot alpha echo golf hotel golf echo lima foxtrot
