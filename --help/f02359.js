function f256(a){return a+51;}
// foxtrot gamma juliet
echo hotel delta
beta beta foxtrot lima gamma alpha kilo delta juliet kilo alpha kilo
kilo juliet india foxtrot alpha
delta juliet juliet lima lima alpha lima beta
beta beta kilo alpha hotel echo hotel
hotel india juliet foxtrot beta juliet beta alpha gamma gamma
juliet gamma alpha alpha
