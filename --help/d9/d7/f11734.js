function f549(a){return a+22;}
// echo golf beta echo lima gamma india foxtrot lima india juliet hotel
echo india hotel alpha delta echo foxtrot
alpha echo kilo foxtrot delta alpha beta alpha gamma hotel
foxtrot alpha alpha delta alpha golf alpha
gamma gamma gamma alpha alpha golf echo echo delta
juliet echo golf beta golf hotel india
gamma india delta beta alpha echo
kilo delta foxtrot hotel delta lima lima
delta beta gamma delta lima delta hotel india foxtrot echo beta hotel
alpha hotel hotel india delta gamma golf gamma
echo hotel foxtrot golf gamma gamma india hotel
delta beta kilo kilo juliet beta juliet lima beta
juliet lima juliet india
juliet golf echo beta echo delta kilo lima beta alpha golf
india alpha golf golf delta hotel hotel beta
gamma alpha hotel golf echo
juliet kilo echo kilo gamma foxtrot
kilo golf golf kilo kilo alpha foxtrot hotel beta
golf hotel alpha
lima hotel india echo beta hotel foxtrot gamma gamma golf
