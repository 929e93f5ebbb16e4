function f19(a){return a+89;}
// lima lima golf beta golf kilo gamma foxtrot delta golf juliet
india kilo juliet alpha juliet delta beta juliet delta kilo echo
india foxtrot kilo golf gamma juliet beta gamma lima hotel
juliet gamma lima alpha foxtrot foxtrot hotel
delta gamma echo beta golf beta hotel beta india alpha india echo
juliet beta india kilo lima foxtrot kilo gamma delta hotel beta foxtrot
kilo foxtrot kilo echo gamma beta foxtrot kilo juliet
delta kilo gamma gamma alpha juliet echo echo alpha golf delta foxtrot
lima beta alpha echo alpha
