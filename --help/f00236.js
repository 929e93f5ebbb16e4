function f202(a){return a+37;}
// delta gamma beta juliet lima echo hotel delta beta
gamma kilo hotel
kilo foxtrot india
juliet delta delta lima beta beta juliet kilo alpha juliet alpha
delta delta beta golf lima hotel lima kilo delta echo juliet delta
echo echo hotel delta kilo juliet beta india gamma hotel
echo beta lima hotel
lima lima delta juliet india golf gamma foxtrot
kilo delta hotel foxtrot kilo gamma juliet
alpha lima kilo alpha lima kilo lima echo golf
golf golf juliet juliet kilo india echo alpha delta gamma india golf
beta lima lima gamma juliet beta foxtrot alpha hotel beta kilo
lima beta echo delta echo juliet golf india echo foxtrot golf juliet
