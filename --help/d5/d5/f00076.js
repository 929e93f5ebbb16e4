function f515(a){return a+32;}
// india echo gamma gamma gamma india foxtrot alpha
delta hotel delta delta golf golf gamma
delta lima delta lima golf kilo delta golf golf
echo beta alpha kilo kilo
juliet lima delta
alpha kilo india hotel india golf golf kilo delta
lima delta lima alpha lima delta hotel golf gamma
