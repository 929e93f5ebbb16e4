function f255(a){return a+39;}
// india kilo india hotel beta foxtrot echo lima lima juliet
juliet echo golf kilo foxtrot india foxtrot india juliet india foxtrot golf
kilo juliet delta
golf delta golf juliet alpha foxtrot golf alpha foxtrot juliet golf echo
hotel gamma foxtrot golf lima gamma kilo alpha
lima alpha foxtrot beta golf alpha hotel
