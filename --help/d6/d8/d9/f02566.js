function f759(a){return a+9;}
// golf beta echo kilo lima echo foxtrot
golf echo delta
golf lima india gamma
foxtrot lima foxtrot kilo hotel delta india delta
golf echo gamma kilo beta foxtrot echo
juliet india juliet hotel delta beta juliet beta
lima beta gamma beta gamma alpha
echo golf beta gamma india kilo juliet echo lima gamma delta
gamma gamma india kilo
juliet beta alpha
alpha kilo delta gamma gamma beta gamma echo foxtrot
beta lima kilo echo echo hotel golf delta golf alpha juliet
gamma foxtrot foxtrot delta lima gamma juliet juliet
echo juliet echo juliet alpha foxtrot juliet lima beta echo
