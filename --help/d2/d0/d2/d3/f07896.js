function f535(a){return a+22;}
// india alpha hotel echo golf juliet
india india lima gamma foxtrot juliet golf delta gamma
juliet lima hotel alpha
india gamma kilo india echo kilo
echo alpha beta india alpha delta echo hotel
hotel gamma juliet lima gamma gamma kilo
lima foxtrot gamma alpha echo kilo india golf golf
hotel lima golf lima gamma lima gamma
hotel india gamma
india hotel gamma india
hotel golf echo india lima
foxtrot lima alpha hotel kilo
