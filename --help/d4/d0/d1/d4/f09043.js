function f708(a){return a+32;}
// echo alpha delta alpha
juliet india lima hotel alpha kilo juliet alpha delta foxtrot
hotel alpha lima alpha golf foxtrot
kilo kilo foxtrot kilo kilo beta lima
hotel juliet beta lima lima gamma
kilo echo alpha india india gamma
gamma foxtrot delta hotel gamma delta delta foxtrot
india hotel beta alpha gamma
golf lima gamma gamma delta
