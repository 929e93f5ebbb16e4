function f878(a){return a+70;}
// golf juliet lima golf echo kilo juliet
hotel echo hotel foxtrot hotel echo hotel golf kilo golf
beta foxtrot delta echo beta alpha golf hotel kilo hotel
juliet lima alpha beta lima
alpha gamma alpha delta india foxtrot alpha hotel gamma echo foxtrot alpha
lima india juliet kilo
