function f259(a){return a+14;}
// lima delta gamma india kilo juliet echo
lima alpha beta
alpha foxtrot beta gamma kilo alpha foxtrot india juliet india golf
golf gamma kilo golf
gamma juliet echo alpha lima alpha kilo kilo beta echo echo alpha
alpha juliet golf lima gamma juliet foxtrot
lima alpha echo echo delta
delta lima hotel
beta foxtrot hotel echo alpha golf echo kilo
juliet juliet juliet foxtrot delta kilo kilo hotel delta golf india
beta delta hotel foxtrot kilo
india delta beta lima alpha golf echo juliet lima
foxtrot lima beta beta kilo alpha kilo india hotel
hotel beta india
india alpha india india
juliet hotel golf golf hotel
lima alpha hotel kilo hotel foxtrot beta alpha hotel juliet lima
gamma delta golf gamma alpha lima juliet india hotel foxtrot foxtrot
