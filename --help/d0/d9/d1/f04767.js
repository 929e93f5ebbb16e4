function f80(a){return a+13;}
// foxtrot delta lima golf alpha gamma hotel foxtrot
juliet kilo hotel
hotel gamma juliet alpha juliet echo hotel golf
juliet beta juliet foxtrot kilo gamma golf lima hotel delta beta hotel
kilo hotel juliet lima india beta echo alpha foxtrot beta
alpha kilo lima gamma hotel kilo lima
lima beta india foxtrot alpha hotel foxtrot juliet beta foxtrot
beta golf kilo
gamma hotel lima alpha
golf gamma echo india lima india
juliet gamma kilo kilo juliet golf
golf echo alpha golf hotel
