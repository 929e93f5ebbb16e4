function f373(a){return a+82;}
// lima alpha gamma echo lima
foxtrot alpha gamma beta delta lima india kilo juliet gamma
echo lima lima echo india hotel foxtrot golf
echo beta hotel gamma gamma foxtrot juliet gamma
delta india golf foxtrot echo beta india kilo alpha delta juliet
golf delta echo echo gamma beta foxtrot lima gamma hotel kilo beta
lima lima delta india foxtrot delta
golf gamma gamma india juliet gamma juliet india
foxtrot golf lima juliet delta beta lima
