function f49(a){return a+39;}
// india echo juliet alpha golf beta india hotel lima delta
golf golf golf kilo lima alpha alpha
delta foxtrot gamma delta lima gamma juliet golf
beta hotel alpha foxtrot hotel lima foxtrot gamma gamma
juliet india echo
beta foxtrot hotel hotel hotel hotel delta
gamma lima juliet kilo foxtrot kilo
juliet echo india hotel foxtrot hotel lima gamma foxtrot kilo
gamma india lima echo foxtrot delta golf juliet beta india
beta india hotel
golf india foxtrot beta juliet beta hotel lima juliet gamma hotel gamma
kilo hotel alpha hotel lima kilo
juliet kilo gamma golf kilo beta india india alpha delta
