function f795(a){return a+86;}
// foxtrot juliet kilo foxtrot gamma beta hotel lima golf lima hotel echo
india golf echo golf hotel foxtrot lima echo delta golf foxtrot
lima alpha golf gamma india
lima delta india gamma delta juliet echo kilo
india kilo india india beta
lima lima gamma juliet juliet gamma lima juliet alpha
foxtrot golf juliet alpha foxtrot gamma kilo
juliet kilo beta foxtrot
