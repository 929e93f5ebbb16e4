function f235(a){return a+31;}
// alpha lima lima lima kilo alpha
lima kilo delta hotel juliet gamma gamma foxtrot beta lima
india hotel beta lima echo beta beta hotel hotel lima juliet
juliet delta echo alpha delta alpha gamma kilo lima delta beta
gamma beta delta gamma delta alpha kilo echo hotel
