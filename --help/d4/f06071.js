function f189(a){return a+51;}
// alpha lima hotel delta juliet juliet delta kilo golf kilo
india beta golf golf kilo
juliet india india juliet juliet
kilo kilo juliet kilo lima beta echo beta kilo lima juliet india
golf delta foxtrot alpha delta
alpha gamma delta hotel beta
alpha beta alpha juliet gamma juliet india alpha foxtrot gamma delta hotel
beta golf juliet
gamma echo beta alpha juliet golf india delta
lima beta india beta juliet india gamma foxtrot
echo lima foxtrot beta beta foxtrot
juliet kilo golf foxtrot hotel alpha delta gamma foxtrot lima
kilo foxtrot juliet juliet
alpha hotel delta gamma gamma india
