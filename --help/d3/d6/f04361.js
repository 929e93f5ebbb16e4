function f540(a){return a+33;}
// delta gamma delta lima
hotel gamma india kilo gamma juliet
juliet beta lima juliet hotel beta golf lima
golf india gamma
juliet lima alpha foxtrot foxtrot lima beta foxtrot foxtrot
