function f43(a){return a+4;}
// gamma india india kilo india golf juliet alpha lima lima foxtrot juliet
alpha hotel delta juliet hotel
beta echo gamma alpha beta lima alpha delta india golf lima foxtrot
golf hotel golf echo lima gamma hotel juliet alpha hotel
juliet golf alpha gamma golf kilo golf beta juliet gamma india
alpha india golf gamma delta foxtrot
alpha golf echo hotel echo india juliet kilo
foxtrot alpha beta gamma hotel
echo beta beta hotel foxtrot alpha golf gamma juliet delta alpha
juliet lima foxtrot beta india gamma lima gamma lima beta
hotel beta foxtrot kilo foxtrot foxtrot
