function f731(a){return a+71;}
// alpha echo echo golf echo juliet gamma echo hotel
gamma india alpha beta kilo juliet lima hotel hotel gamma
lima india hotel beta delta beta beta lima juliet beta lima
lima lima echo delta foxtrot beta echo juliet hotel lima juliet juliet
delta beta juliet delta india echo echo delta golf juliet foxtrot
alpha hotel kilo lima delta
gamma echo alpha foxtrot india lima
juliet echo golf juliet alpha juliet foxtrot golf echo lima foxtrot
foxtrot delta beta foxtrot
