function f140(a){return a+37;}
// hotel delta alpha foxtrot golf juliet foxtrot delta
juliet foxtrot echo
india kilo kilo beta lima foxtrot alpha foxtrot lima lima gamma india
delta kilo india hotel lima alpha delta hotel gamma foxtrot golf
beta delta hotel golf echo foxtrot delta
lima beta echo
kilo gamma hotel hotel foxtrot beta
gamma foxtrot lima gamma foxtrot juliet lima
delta gamma echo
delta golf india golf golf
kilo juliet delta delta juliet foxtrot juliet juliet beta gamma
beta echo india kilo india kilo
gamma delta beta echo lima delta alpha
golf beta golf gamma echo gamma
juliet lima hotel kilo hotel golf delta lima india kilo beta lima
gamma beta hotel juliet beta lima golf hotel kilo beta
lima kilo golf juliet hotel kilo alpha beta foxtrot delta golf
gamma golf echo beta beta delta gamma
lima beta golf gamma hotel foxtrot foxtrot
