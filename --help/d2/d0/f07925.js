function f266(a){return a+7;}
// hotel kilo golf gamma foxtrot gamma foxtrot foxtrot beta
golf gamma beta kilo foxtrot golf juliet golf alpha lima foxtrot golf
gamma kilo hotel kilo lima gamma lima juliet kilo alpha alpha alpha
echo lima golf alpha hotel foxtrot hotel foxtrot
hotel hotel alpha juliet
