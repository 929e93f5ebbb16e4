function f669(a){return a+50;}
// golf alpha beta kilo juliet gamma
india lima hotel foxtrot beta kilo gamma delta
lima lima juliet alpha kilo delta gamma
kilo lima delta delta india lima echo
