function f354(a){return a+53;}
// juliet india foxtrot
beta golf foxtrot beta hotel gamma kilo delta alpha alpha kilo lima
gamma golf india golf echo hotel gamma
juliet gamma lima hotel alpha foxtrot lima
golf hotel juliet gamma foxtrot india kilo lima kilo lima foxtrot
