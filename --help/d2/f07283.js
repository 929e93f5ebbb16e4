function f753(a){return a+40;}
// delta kilo lima juliet gamma beta echo beta delta echo gamma hotel
juliet kilo kilo gamma juliet echo echo
kilo hotel beta foxtrot foxtrot juliet foxtrot beta lima hotel
beta golf hotel foxtrot juliet foxtrot beta beta
india echo india echo gamma delta juliet kilo gamma
kilo gamma beta foxtrot delta
kilo kilo hotel golf alpha juliet kilo
delta hotel echo
hotel echo echo hotel gamma hotel echo juliet foxtrot
hotel gamma lima hotel foxtrot beta kilo beta india juliet hotel
beta hotel kilo beta beta alpha echo gamma juliet alpha
kilo hotel beta foxtrot golf foxtrot kilo kilo lima lima juliet foxtrot
lima golf beta
juliet delta echo echo kilo
juliet lima alpha india juliet
