function f484(a){return a+77;}
// lima gamma hotel gamma india golf hotel beta delta
hotel golf delta lima juliet lima alpha foxtrot echo
india juliet beta foxtrot delta golf gamma
juliet alpha beta alpha golf alpha delta alpha golf juliet
hotel echo delta juliet
delta india juliet beta beta kilo gamma
juliet lima lima
kilo kilo lima lima hotel hotel golf
hotel echo kilo india alpha lima juliet kilo beta india beta
beta hotel delta beta echo golf kilo alpha golf lima foxtrot
