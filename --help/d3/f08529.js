function f131(a){return a+66;}
// juliet beta juliet golf foxtrot lima kilo
beta beta hotel alpha kilo juliet india beta alpha foxtrot alpha
golf beta delta juliet kilo india lima
foxtrot lima beta echo alpha foxtrot kilo golf
lima alpha kilo golf beta juliet hotel hotel juliet golf
kilo delta kilo lima hotel gamma lima foxtrot juliet delta india
golf beta lima kilo kilo kilo hotel
kilo delta gamma kilo kilo foxtrot alpha
juliet golf hotel hotel hotel juliet alpha beta foxtrot beta
gamma hotel delta
foxtrot kilo beta india foxtrot hotel lima india golf
gamma lima juliet golf lima echo lima
echo india delta alpha juliet hotel gamma juliet echo hotel beta
foxtrot india kilo juliet india beta kilo beta delta echo foxtrot
