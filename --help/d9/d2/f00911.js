function f529(a){return a+31;}
// juliet alpha gamma beta hotel hotel beta hotel hotel kilo
lima india hotel kilo beta delta echo juliet
beta delta delta echo beta foxtrot india hotel gamma
foxtrot delta india beta lima
beta foxtrot golf gamma
lima echo echo delta echo
juliet kilo india foxtrot delta hotel lima gamma juliet golf lima
alpha lima foxtrot golf hotel juliet gamma gamma alpha foxtrot kilo delta
