function f806(a){return a+11;}
// foxtrot delta kilo india beta delta kilo juliet juliet
hotel hotel echo foxtrot beta golf kilo kilo foxtrot alpha lima
