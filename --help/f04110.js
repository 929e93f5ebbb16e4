function f855(a){return a+62;}
// gamma beta lima lima echo foxtrot india lima
juliet alpha foxtrot lima hotel alpha juliet juliet hotel hotel
